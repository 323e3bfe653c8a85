#include "engine/command/CommandText.h"

#include "engine/rules/Translate.h"

namespace veltrane {

std::string UnknownArgumentText(std::string_view argument) {
    return fillText(translate("CommandText", "unknown argument '%1'"), {argument});
}

std::string NeedsAValueText(std::string_view option) {
    //: %1 is an option such as --mines, typed as it is.
    return fillText(translate("CommandText", "%1 needs a value"), {option});
}

std::string MinesValueText() {
    return translate("CommandText", "--mines takes a whole number of mines");
}

std::string UsageText(std::string_view synopsis) {
    //: %1 is the command's synopsis, its options as they must be typed.
    return fillText(translate("CommandText", "usage: %1"), {synopsis});
}

}  // namespace veltrane
