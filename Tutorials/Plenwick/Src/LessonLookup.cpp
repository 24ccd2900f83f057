/*
 * Turns a tutorial id into its lesson path through the lesson table, and tests the locale text
 * that picks the UK lessons.
 */
#include "LessonLookup.h"

#include "BaseUtils.h"
#include "LessonTable.h"

Glib::ustring PlenwickLessonPath(const Glib::ustring& id, bool uk) {
    const tLessonRow* row = FindLessonRow(id.raw());
    if (!row) {
        BaseUtils::Assert(false, "Tutorials/Plenwick/Src/Plenwick", 229, "Requested tutorial does not exist.");
        return Glib::ustring();
    }
    return LessonRelativePath(*row, uk);
}

bool PlenwickIsUKLocale(const Glib::ustring& locale) { return locale.raw() == "en-gb"; }
