#include "Pictures.h"

// The pictures are compiled into a static library; naming their initialiser makes the
// linker keep them. Q_INIT_RESOURCE must stand outside any namespace.
static void initCompiledPictures() {
    Q_INIT_RESOURCE(resources);
}

namespace veltrane {

void InitPictures() {
    static const bool registered = [] {
        initCompiledPictures();
        return true;
    }();
    (void)registered;
}

QPixmap FacePicture() {
    InitPictures();
    return {QStringLiteral(":/face.xpm")};
}

QIcon MainIcon() {
    InitPictures();
    return {QPixmap(QStringLiteral(":/MAINICON.xpm"))};
}

}  // namespace veltrane
