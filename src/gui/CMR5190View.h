#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "core/view/ChannelForm.h"
#include "gui/ChannelTableModel.h"

class QLabel;
class QFrame;
class QPushButton;

namespace tarnwick {

class CMR5190Doc;
class ChannelDelegate;
class ChannelTableView;

// The main form: the channel table in two groups of four, and the commands that arrive
// from the menus, accelerators and toolbar.
class CMR5190View : public QWidget {
    Q_OBJECT

public:
    CMR5190View(CMR5190Doc& doc, QWidget* parent = nullptr);

    // The first update: a blank image carrying the identity of the last run.
    void InitialUpdate(const std::string& modelSetting);

    CMR5190Doc& Doc() { return doc_; }
    ChannelTableModel& Model() { return *model_; }
    ChannelTableView* GroupView(int group) { return views_[group - 1]; }
    QPushButton* DetailButton(int row) { return details_[row - 1]; }

    // Redraws every row and lays out the second group for the image.
    void Reload();
    void FocusCell(Cell cell);
    Cell CurrentCell() const { return current_; }
    int CurrentRow() const;
    // Commits whatever cell is being edited, as losing the focus would.
    void FinishEditing();

public slots:
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    void OnModel();
    void OnMemoryMap();
    void OnTelvar();
    void OnFunctionPort();
    void OnSmarTrunkSettings();
    // The ">>" of a trunking row; the hidden button 1288 opens the group last opened.
    void OnTrunkTable(int group);
    // The ">>" button and F10 of a conventional row.
    void OnChannelDetails(int row);
    // Feature dialogs; the form is redrawn after each.
    void OnScan();
    void OnDtmf();
    void OnEmergency();
    void OnTestFrequency();
    void OnEmbeddedMessage();
    // The open configuration against another file, and checked before writing.
    void OnCompareWith();
    void OnCheckConfiguration();

signals:
    void TitleChanged();
    void MenusChanged();
    // A short note for the status bar that a command went through.
    void Confirmation(const QString& text);
    // Channel dialogs open on these; F10 and the ">>" buttons, Ctrl+E, Ctrl+F, Ctrl+Q.
    void DetailRequested(int row);
    void ChannelCopyRequested(int row);
    void TxFrequencyRequested(int row);
    void EncodeToneRequested(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Loads a data file as Open does, saying why when it cannot be used.
    bool ReadConfiguration(const QString& path, ConfigImage& image);
    void BuildForm();
    // Columns and rows grow with the window so the form fills it.
    void FitForm();
    void UpdateDetailButtons();
    void Navigate(ChannelTableView* view, bool forward);
    void ShowWarnings(const FormWarnings& warnings);
    bool HandleKey(QKeyEvent* key, bool dryRun);
    void DeleteCurrent();
    void InsertCurrent();
    void GroupCopyCurrent();
    void AfterLoad();
    // Every activation of the window: trunking rows marked again, and the remembered
    // control gets the focus back.
    void OnActivated();
    void RestoreFocus();
    // A cell's drop-down list (or its popup) has the focus.
    bool ListOpen() const;

    CMR5190Doc& doc_;
    ChannelTableModel* model_;
    std::array<ChannelDelegate*, 2> delegates_{};
    std::array<ChannelTableView*, 2> views_{};
    std::array<QPushButton*, kFormRows> details_{};
    QLabel* frequencyCaption_ = nullptr;
    QLabel* toneCaption_ = nullptr;
    // Shown only with the second group: both group captions and both separators.
    std::vector<QWidget*> groupDecorations_;
    Cell current_{1, Column::Rx};
    bool fileDialogShowing_ = false;
    int lastTrunkGroup_ = 1;
};

}  // namespace tarnwick
