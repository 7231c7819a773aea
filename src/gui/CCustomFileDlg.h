#pragma once

#include <QFileDialog>
#include <functional>

class QLineEdit;

namespace tarnwick {

// The open and save dialogs of data files. The open dialog carries a panel that shows
// the two message lines of the selected file.
class CCustomFileDlg : public QFileDialog {
    Q_OBJECT

public:
    CCustomFileDlg(QWidget* parent, AcceptMode mode, const QString& folder,
                   const QString& fileName);

    QLineEdit* PreviewField(int line) const { return line == 1 ? preview1_ : preview2_; }
    void ShowPreview(const QString& path);

    // Asks for a file; empty when cancelled. The backups folder, when there is one, is among
    // the places beside the list.
    static QString AskOpenPath(QWidget* parent, const QString& folder, const QString& backups = {});
    static QString AskSavePath(QWidget* parent, const QString& folder, const QString& fileName);

    // Tests choose the file instead of a person.
    using Chooser = std::function<QString(CCustomFileDlg&)>;
    static void SetChooser(Chooser chooser);

private:
    static QString Ask(CCustomFileDlg& dialog);
    void AddPreviewPanel();

    QLineEdit* preview1_ = nullptr;
    QLineEdit* preview2_ = nullptr;
};

// The language file's filter text in the dialog's form.
QStringList DataFileFilters();

}  // namespace tarnwick
