/*
 * Builds the main window's title from the image's identity text ids and the open file's name.
 * Every fixed part is looked up in the language table.
 */
#include "core/app/WindowTitle.h"

#include "core/model/IdentityNames.h"
#include "core/text/LanguageTable.h"

namespace tarnwick {

std::string BuildWindowTitle(const ConfigImage& image, const std::string& fileName) {
    const IdentityTextIds ids = IdentityNames(image);
    const LanguageTable& t = Texts();
    std::string title = t.Text(txt::ProgramTitle) + " [";
    // A zero model id means the code has no known name, so the raw model code is shown and the
    // family label is left out.
    if (ids.model != 0)
        title += t.Text(ids.model) + " " + " " + t.Text(ids.familyLabel) + " : ";
    else
        title += image.ModelCode() + " ";
    title += t.Text(ids.band) + "(" + t.Text(ids.variant) + ")] [" + t.Text(txt::TitleFileLabel) +
             " : " + fileName + " ]";
    return title;
}

}  // namespace tarnwick
