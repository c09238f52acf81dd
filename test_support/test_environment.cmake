# The environment every test of this tree runs in. ctest reads this file before it runs the
# tests of any folder (TEST_INCLUDE_FILES, set in the top CMakeLists.txt), so it holds however
# ctest is started: by scripts/test, as plain ctest, or in one folder of the build tree.

# No D-Bus session bus. The programs use none themselves; Qt's accessibility bridge and
# platform integration look for one and do without it. Left unset, libdbus looks for the
# user's bus and, where there is none but dbus-x11 is installed (a build server, a container,
# an SSH session), autolaunches one on the test display: a dbus-daemon that outlives the run
# and a .dbus folder in the home folder. A private bus for the run (dbus-run-session) would
# instead make the tests depend on dbus-daemon being installed and on the session services
# the machine can start on it (the accessibility bus, portals), which may outlive the run in
# their turn. "disabled:" names no transport, so every connection fails at once and nothing
# is launched: the tests run as on a machine with no bus, on a server and a desktop alike.
set(ENV{DBUS_SESSION_BUS_ADDRESS} "disabled:")
