#pragma once

// Marks display names for Qt's translation tools without making this library depend on Qt:
// the windows and the command line translate them in the context the mark names.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
