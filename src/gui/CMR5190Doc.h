#pragma once

#include <QString>

#include "core/model/BoardDataBlock.h"
#include "core/model/ConfigImage.h"
#include "core/model/Snapshot.h"

namespace tarnwick {

// The one configuration of the program and the state of its data file.
class CMR5190Doc {
public:
    ConfigImage& Image() { return image_; }
    const ConfigImage& Image() const { return image_; }
    ImageSnapshot& Snapshot() { return snapshot_; }
    BoardDataBlock& Board() { return board_; }

    // Blank image keeping the identity, default test frequencies, a new file name.
    void NewConfiguration();

    const QString& FileName() const { return fileName_; }
    const QString& FilePath() const { return filePath_; }
    const QString& DataFolder() const { return dataFolder_; }
    void SetNewFileName();
    void SetFileName(const QString& name) { fileName_ = name; }
    // The file the configuration now lives in; the data folder follows it.
    void SetFile(const QString& path);
    void SetDataFolder(const QString& folder) { dataFolder_ = folder; }
    // Where read radios are kept: under the data folder of the start, which stays put while
    // the data folder follows the files opened. Empty: nothing is kept.
    const QString& BackupsPath() const { return backupsPath_; }
    void SetBackupsPath(const QString& folder) { backupsPath_ = folder; }

private:
    ConfigImage image_;
    ImageSnapshot snapshot_;
    BoardDataBlock board_;
    QString fileName_;
    QString filePath_;
    QString dataFolder_;
    QString backupsPath_;
};

}  // namespace tarnwick
