/*
 * Sets up a new configuration and records which data file the document belongs to.
 */
#include "gui/CMR5190Doc.h"

#include <QFileInfo>

#include "core/app/WindowTitle.h"
#include "core/model/BlankImage.h"
#include "core/model/TestDefaults.h"
#include "gui/Texts.h"

namespace tarnwick {

void CMR5190Doc::NewConfiguration() {
    // The blank image is built with the board data block, and the test defaults are applied on top
    // of it.
    MakeBlankImage(image_, board_);
    SetNewFileName();
    ApplyTestDefaults(image_);
}

void CMR5190Doc::SetNewFileName() {
    fileName_ = Tr(txt::NewFileName);
}

void CMR5190Doc::SetFile(const QString& path) {
    const QFileInfo info(path);
    filePath_ = path;
    fileName_ = info.fileName();
    // absolutePath is the folder that holds the file, so the data folder moves with each file set.
    dataFolder_ = info.absolutePath();
}

}  // namespace tarnwick
