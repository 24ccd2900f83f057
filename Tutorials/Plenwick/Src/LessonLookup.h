// The lesson lookup of the application: a tutorial id and the locale to the
// lesson file's path below the title's "Tutorials/Art".
#pragma once
#include <glibmm/ustring.h>

// The relative path of the lesson for id; uk when the locale is exactly
// "en-gb". An id the table does not hold is reported and gives "".
Glib::ustring PlenwickLessonPath(const Glib::ustring& id, bool uk);

// Whether a locale text picks the UK lessons.
bool PlenwickIsUKLocale(const Glib::ustring& locale);
