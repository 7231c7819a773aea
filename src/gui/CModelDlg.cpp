/*
 * Runs the Model dialog as a thin front end over a ModelSelection built from the document's image
 * and board and from the program state's service-mode and trunking flags. Each control forwards
 * its change to the selection: a model change calls ChooseModel and rebuilds the band list from
 * the selection, a band change calls ChooseBand, and the box calls SetServiceBox. On OK the
 * selection may return a question; declining it keeps the dialog open, and confirming calls
 * Confirm. Cancel calls the selection's Cancel before closing.
 */
#include "gui/CModelDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/app/HelpContexts.h"
#include "core/app/ProgramState.h"
#include "core/text/TextIds.h"
#include "gui/CMR5190Doc.h"
#include "gui/HelpContext.h"
#include "gui/MessageService.h"
#include "gui/Texts.h"

namespace tarnwick {

namespace {

// For example, the texts "A" and "B" give "A(B)", with no space.
QString EntryText(int first, int second) {
    return Tr(first) + "(" + Tr(second) + ")";
}
}  // namespace

CModelDlg::CModelDlg(CMR5190Doc& doc, QWidget* parent)
    : QDialog(parent),
      selection_(std::make_unique<ModelSelection>(doc.Image(), doc.Board(), State().serviceMode,
                                                  State().smarTrunkInUse)),
      models_(new QComboBox(this)),
      bands_(new QComboBox(this)),
      service_(new QCheckBox(Tr(txt::ServiceBox), this)),
      ok_(new QPushButton(Tr(txt::Ok), this)),
      cancel_(new QPushButton(Tr(txt::Cancel), this)) {
    SetHelpContext(this, help::ctx::Model);
    setWindowTitle(Tr(txt::ModelDialogCaption));
    models_->setObjectName("1079");
    bands_->setObjectName("1081");
    service_->setObjectName("1014");
    auto* grid = new QGridLayout(this);
    auto* modelLabel = new QLabel(Tr(txt::ModelLabel), this);
    modelLabel->setObjectName("1208");
    auto* bandLabel = new QLabel(Tr(txt::BandLabel), this);
    bandLabel->setObjectName("1210");
    grid->addWidget(modelLabel, 0, 0);
    grid->addWidget(models_, 0, 1);
    grid->addWidget(bandLabel, 1, 0);
    grid->addWidget(bands_, 1, 1);
    grid->addWidget(service_, 2, 1);
    grid->setContentsMargins(16, 16, 16, 12);
    grid->setHorizontalSpacing(12);
    grid->setColumnStretch(1, 1);
    // The buttons stand apart from the choices.
    grid->setRowMinimumHeight(3, 8);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    grid->addLayout(buttons, 4, 0, 1, 2);
    // Enter acts on the buttons only when they have the focus.
    for (QPushButton* b : {ok_, cancel_}) {
        // With no default button, QDialog does not take Enter for itself, and keyPressEvent
        // decides what it does.
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    for (const ModelInfo& m : Models())
        models_->addItem(EntryText(m.nameTextId, m.familyLabelTextId));
    // The starting values are set before the connections below, so filling the dialog calls no
    // ChooseModel or ChooseBand.
    models_->setCurrentIndex(selection_->ModelIndex());
    FillBands();
    service_->setVisible(selection_->ServiceBoxVisible());
    service_->setChecked(selection_->ServiceBoxChecked());

    connect(models_, &QComboBox::currentIndexChanged, this, [this](int i) {
        selection_->ChooseModel(i);
        FillBands();
    });
    connect(bands_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // An index of -1, as an emptied list reports, is not passed to the selection.
        if (i >= 0) selection_->ChooseBand(i);
    });
    connect(service_, &QCheckBox::toggled, this,
            [this](bool on) { selection_->SetServiceBox(on); });
    connect(ok_, &QPushButton::clicked, this, &CModelDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CModelDlg::reject);
}

CModelDlg::~CModelDlg() = default;

void CModelDlg::FillBands() {
    // The blocker keeps clear, addItem and setCurrentIndex from calling ChooseBand with passing
    // indices, so the index comes only from the selection's BandIndex.
    const QSignalBlocker block(bands_);
    bands_->clear();
    for (const BandEntry& b : selection_->Bands())
        bands_->addItem(EntryText(b.bandTextId, b.variantTextId));
    bands_->setCurrentIndex(selection_->BandIndex());
}

void CModelDlg::accept() {
    // The question may have a second line, which is joined below the first with a newline.
    const auto question = selection_->Ok();
    if (question) {
        QString text = Tr(question->textId);
        if (question->secondTextId) text += "\n" + Tr(question->secondTextId);
        if (!AskOkCancel(this, text, txt::ConfirmCaption, QMessageBox::Warning)) {
            selection_->Decline();
            return;
        }
        selection_->Confirm();
    }
    QDialog::accept();
}

void CModelDlg::reject() {
    selection_->Cancel();
    QDialog::reject();
}

// Shift+Insert is swallowed. Return or Enter on OK or Cancel presses that button, and on one list
// moves the focus to the other list. With focus anywhere else, such as the box, Enter does
// nothing.
void CModelDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ShiftModifier) return;
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    QWidget* focus = focusWidget();
    if (focus == ok_)
        accept();
    else if (focus == cancel_)
        reject();
    else if (focus == models_)
        bands_->setFocus();
    else if (focus == bands_)
        models_->setFocus();
}

}  // namespace tarnwick
