// Renders the main window and the file and model dialogs into PNG files for review.
#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHelpContentWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

#include "core/app/HelpContexts.h"
#include "core/app/MenuRules.h"
#include "core/model/DataFile.h"
#include "core/model/Frequency.h"
#include "gui/CAccessCodeDlg.h"
#include "gui/CChannelDlg.h"
#include "gui/CCopyChannelDlg.h"
#include "gui/CCustomFileDlg.h"
#include "gui/CDtmfDlg.h"
#include "gui/CEmbeddedMsgDlg.h"
#include "gui/CEmerDlg.h"
#include "gui/CEncodeToneDlg.h"
#include "gui/CFleetDlg.h"
#include "gui/CFunctionPortDlg.h"
#include "gui/CHidden.h"
#include "gui/CKeyDlg.h"
#include "gui/CMR5190Doc.h"
#include "gui/CMR5190View.h"
#include "gui/CMainFrame.h"
#include "gui/CMemoryMapDlg.h"
#include "gui/CModelDlg.h"
#include "gui/CPrintSelectDlg.h"
#include "gui/COptDlg.h"
#include "gui/CPortDlg.h"
#include "gui/CScanDlg.h"
#include "gui/CSmarTrunkDlg.h"
#include "gui/CSplashWindow.h"
#include "gui/CTarnwickApp.h"
#include "gui/CTelvarDlg.h"
#include "gui/CTestFreqDlg.h"
#include "gui/CTestModeDlg.h"
#include "gui/CTrunkTableDlg.h"
#include "gui/CTuningDlg.h"
#include "gui/CTxFreqDlg.h"
#include "gui/ListingPrint.h"
#include "gui/HelpDispatch.h"
#include "gui/MessageService.h"
#include "gui/RadioLink.h"

using namespace tarnwick;

namespace {

// Fits the widget to its size hint and lets pending layout and paint events run, so the grab shows
// the finished layout. It then saves the pixels as a PNG named `name` in `dir` and prints "wrote"
// or "FAILED" with the path. Callers fold the returned result into their `ok` with &=.
bool Save(QWidget& w, const QDir& dir, const QString& name) {
    w.adjustSize();
    QApplication::processEvents();
    const bool ok = w.grab().save(dir.filePath(name));
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(dir.filePath(name)));
    return ok;
}

// A new configuration of this identity; key function 11 puts channels 5 to 8 in use.
void NewConfiguration(CMR5190Doc& doc, const char* code, std::uint8_t band, std::uint8_t key) {
    // The model code and band byte are written before NewConfiguration so it starts from this
    // identity. The key function byte is written afterwards, so it is the last write to that byte.
    doc.Image().SetModelCode(code);
    doc.Image()[off::BandByte] = band;
    doc.NewConfiguration();
    doc.Image()[off::KeyFunction1] = key;
}

// The test-mode and tuning dialogs with a bench state set by hand; no radio is asked.
bool TestModeShots(CMainFrame& frame, const ConfigImage& image, const QDir& out) {
    // The test mode is built over the frame's transfer, but nothing below sends a command. Its
    // state is filled in by hand instead.
    link::CTestMode bench(frame.Radio().Transfer());
    link::TestState& st = bench.State();
    // Copies exactly `st.record.size()` bytes, so the image must hold that many bytes from
    // `off::TestArea` onward.
    std::copy_n(image.Raw().begin() + off::TestArea, st.record.size(), st.record.begin());
    st.pattern = 3;
    st.volume = 12;
    // The working bytes get the values 40, 43, 46 and so on; for example, index 2 gives 40 + 6 =
    // 46.
    for (std::size_t i = 0; i < st.working.size(); ++i)
        st.working[i] = static_cast<std::uint8_t>(40 + 3 * i);
    CTestModeDlg testMode(bench, image, &frame);
    testMode.Channels()->setCurrentRow(0);
    testMode.Patterns()->setCurrentRow(2);
    testMode.Items()->setCurrentRow(1);
    testMode.ShowState();
    bool ok = Save(testMode, out, "test-mode-dialog.png");
    // The tuning session runs on the same bench, so the tuning dialog's volume shows the level of
    // 12 set above.
    link::TuningSession tuning(bench, 1);
    CTuningDlg tuningDlg(tuning, image.BandByte(), &frame);
    ok &= Save(tuningDlg, out, "tuning-dialog.png");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The output folder is the first argument if one is given, otherwise the current folder.
    const QDir out(argc > 1 ? argv[1] : ".");
    QTemporaryDir settingsDir;
    // Settings are pointed at a temporary folder, so the run neither reads nor changes the user's
    // stored settings. The folder is removed when `settingsDir` goes out of scope as main returns.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    CTarnwickApp tarnwick({}, {false});
    // If start-up fails, no shots are taken and the application's own exit code is returned.
    if (!tarnwick.InitInstance()) return tarnwick.ExitCode();
    CMainFrame& frame = *tarnwick.MainFrame();
    CMR5190Doc& doc = tarnwick.Doc();
    bool ok = true;

    // Key function 6, not 11, so channels 5 to 8 stay out of use and the form shows four rows.
    NewConfiguration(doc, "RA100", 0x11, 6);
    ChannelRecord ch = doc.Image().Channel(1);
    StoreRxFrequency(ch, "146.5", 1, 1);
    StoreTxFrequency(ch, "146.5", 1, 1);
    // The view and title are refreshed and events are processed before the grab, so the image
    // shows the new configuration. The frame is grabbed directly rather than through Save, so
    // adjustSize does not change its size.
    frame.View()->Reload();
    frame.RefreshTitle();
    QApplication::processEvents();
    ok &= frame.grab().save(out.filePath("main-four-rows.png"));

    // Key function 11 puts channels 5 to 8 in use, so this form shows eight rows.
    NewConfiguration(doc, "RB180", 0x31, 11);
    for (int n : {1, 2, 5}) {
        ChannelRecord rec = doc.Image().Channel(n);
        // Builds "451.125", "452.125" and "455.125" for n = 1, 2 and 5; for example, n = 5 gives
        // "45" + "5" + ".125".
        StoreRxFrequency(rec, QString("45%1.125").arg(n).toStdString(), 3, 1);
        StoreTxFrequency(rec, QString("45%1.125").arg(n).toStdString(), 3, 1);
    }
    frame.View()->Reload();
    frame.RefreshTitle();
    QApplication::processEvents();
    ok &= frame.grab().save(out.filePath("main-eight-rows.png"));
    // Smaller than the form: the window scrolls instead of cutting the columns off.
    const QSize initial = frame.size();
    frame.resize(600, 380);
    QApplication::processEvents();
    ok &= frame.grab().save(out.filePath("main-small.png"));
    // The size saved before the small shot is put back, and events are processed so the frame has
    // that size again.
    frame.resize(initial);
    QApplication::processEvents();

    CCopyChannelDlg copy(doc, 2, {"2", "1"}, &frame);
    ok &= Save(copy, out, "copy-channel.png");
    // Each dialog is rejected after its shot, so nothing it shows is applied to the document.
    copy.reject();
    CTxFreqDlg txFrequency(doc, 2, &frame);
    ok &= Save(txFrequency, out, "transmit-frequency.png");
    txFrequency.reject();
    CEncodeToneDlg encodeTone(doc, 2, &frame);
    ok &= Save(encodeTone, out, "encode-tone.png");
    encodeTone.reject();

    {
        // A USB adapter's name is shown as the machine has it; the simulator's terminal here.
        RadioPort().SetDevicePath("/dev/ptmx");
        CPortDlg port(RadioPort(), &frame);
        ok &= Save(port, out, "port-dialog.png");
        port.reject();
    }
    CModelDlg model(doc, &frame);
    ok &= Save(model, out, "model-dialog.png");
    model.reject();
    // Feature dialogs over the eight-channel configuration; Cancel puts the image back.
    auto shoot = [&](auto&& dialog, const char* name) {
        ok &= Save(dialog, out, name);
        dialog.reject();
    };
    shoot(COptDlg(doc, &frame), "optional-features.png");
    shoot(CKeyDlg(doc, &frame), "key-assignment.png");
    shoot(CScanDlg(doc, &frame), "scan-dialog.png");
    shoot(CEmerDlg(doc, &frame), "emergency-dialog.png");
    {
        CDtmfDlg dtmf(doc, &frame);
        const char* tabs[] = {"dtmf-encode-decode.png", "dtmf-memories.png", "dtmf-alert-tone.png"};
        // Signals are blocked, so switching the page does not run the tab widget's change
        // handlers; each page is shown directly.
        for (int tab = 0; tab < 3; ++tab) {
            // The alert page is offered only for the tone sequence call alert; shown directly.
            dtmf.Tabs()->blockSignals(true);
            dtmf.Tabs()->setCurrentIndex(tab);
            ok &= Save(dtmf, out, tabs[tab]);
        }
        dtmf.reject();
    }
    shoot(CTestFreqDlg(doc, &frame), "test-frequency-dialog.png");
    shoot(CEmbeddedMsgDlg(doc, &frame), "embedded-message-dialog.png");

    QTemporaryDir files;
    // A separate ConfigImage gets the two message lines and is written to a file, so the open
    // document keeps its own message.
    ConfigImage image = doc.Image();
    const char line1[] = "TARNWICK FLEET 7";
    const char line2[] = "SERVICE 0123";
    // `sizeof - 1` leaves out the terminating zero, so only the visible characters are copied into
    // the image.
    std::copy(line1, line1 + sizeof line1 - 1, image.Raw().begin() + off::MessageLine1);
    std::copy(line2, line2 + sizeof line2 - 1, image.Raw().begin() + off::MessageLine2);
    const QString file = QDir(files.path()).filePath("fleet.dat");
    WriteDataFile(file.toStdString(), image);
    // The dialog is sized before it is shown, and its preview is pointed at the file just written.
    CCustomFileDlg open(&frame, QFileDialog::AcceptOpen, files.path(), "*.dat");
    open.resize(760, 520);
    open.show();
    open.ShowPreview(file);
    QApplication::processEvents();
    ok &= open.grab().save(out.filePath("open-dialog.png"));
    // The panel is looked up by object name. If it is not found, no panel shot is taken and `ok`
    // is left unchanged.
    if (QWidget* panel = open.findChild<QWidget*>("1207panel"))
        ok &= panel->grab().save(out.filePath("open-preview-panel.png"));
    shoot(CTelvarDlg(doc, &frame), "telvar-dialog.png");
    shoot(CFleetDlg({"/home/dealer/fleet/units.csv", "/home/dealer/fleet/fleet.jsonl", true, false},
                    &frame),
          "fleet-job.png");
    shoot(CChannelDlg(doc, 1, false, &frame), "channel-details.png");
    shoot(CFunctionPortDlg(doc, &frame), "function-port-dialog.png");
    {
        CSmarTrunkDlg smarTrunk(doc, &frame);
        // The SmarTrunk dialog shows three pages, while the service dialog below walks however
        // many pages its tab widget has.
        for (int tab = 0; tab < 3; ++tab) {
            smarTrunk.Tabs()->setCurrentIndex(tab);
            ok &= Save(smarTrunk, out, QString("smartrunk-settings-%1.png").arg(tab));
        }
        smarTrunk.reject();
    }
    shoot(CTrunkTableDlg(doc, 1, false, &frame), "trunk-table-dialog.png");
    {
        CHidden service(doc, &frame);
        for (int tab = 0; tab < service.Tabs()->count(); ++tab) {
            service.Tabs()->setCurrentIndex(tab);
            ok &= Save(service, out, QString("service-settings-%1.png").arg(tab));
        }
        service.reject();
    }
    {
        CPrintSelectDlg print(doc.Image(), false, frame.Printing().Printer(), &frame);
        // Every section is selected first, then Keys alone is unchecked, so the shot shows a mixed
        // selection.
        print.SelectAllButton()->click();
        print.Box(PrintSection::Keys)->setChecked(false);
        ok &= Save(print, out, "print-selection.png");
        print.reject();
    }
    // Print as a person runs it: every section, then the preview.
    MessageService::SetDialogRunner([&](QDialog& d) {
        if (auto* select = dynamic_cast<CPrintSelectDlg*>(&d)) {
            select->SelectAllButton()->click();
            return static_cast<int>(QDialog::Accepted);
        }
        // The preview lays its pages out once shown, at the size a person would give it.
        d.show();
        // The dialog is shown before it is resized, and events are processed so its pages are laid
        // out at 900 by 700 before the grab.
        d.resize(900, 700);
        QApplication::processEvents();
        const bool saved = d.grab().save(out.filePath("print-preview.png"));
        std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(out.filePath("print-preview.png")));
        ok &= saved;
        return static_cast<int>(QDialog::Rejected);
    });
    // Runs the real Print command end to end through the runner above. The runner is cleared right
    // after, so later dialogs run normally.
    frame.Action(cmd::Print)->trigger();
    MessageService::SetDialogRunner({});
    shoot(CAccessCodeDlg("54321", &frame), "access-code-dialog.png");
    {
        CNewAccessCodeDlg newCode(&frame);
        newCode.NewEdit()->setText("54321");
        // The confirmation is deliberately shorter than the new code, so the shot shows the two
        // fields disagreeing.
        newCode.ConfirmEdit()->setText("543");
        ok &= Save(newCode, out, "new-access-code-dialog.png");
    }
    CMemoryMapDlg memoryMap(doc, &frame);
    memoryMap.SetCurrent(MapCellOf(0x262));
    ok &= Save(memoryMap, out, "memory-map.png");

    // The tool lists, opened by their commands: a finding to show, and a file that differs.
    QString listName;
    // The runner saves each list dialog under `listName`. Because `listName` is captured by
    // reference, it is set just before each command is triggered.
    MessageService::SetDialogRunner([&](QDialog& d) {
        ok &= Save(d, out, listName);
        return static_cast<int>(QDialog::Rejected);
    });
    // Setting the emergency channel to 4 gives Check Configuration a finding to list.
    doc.Image()[off::EmergencyChannel] = 4;
    listName = "check-configuration.png";
    frame.Action(cmd::CheckConfiguration)->trigger();
    // The chooser answers the open dialog with the fleet.dat file written earlier. That file
    // differs from the document at least in its message lines, so the comparison has rows.
    CCustomFileDlg::SetChooser([&](CCustomFileDlg&) { return file; });
    listName = "compare-with.png";
    frame.Action(cmd::CompareWith)->trigger();
    CCustomFileDlg::SetChooser({});
    MessageService::SetDialogRunner({});

    // The splash deletes itself when it closes.
    auto* splash = new CSplashWindow;
    ok &= splash->grab().save(out.filePath("splash.png"));
    splash->close();

    ok &= TestModeShots(frame, doc.Image(), out);

    // The manual at its contents, then at a dialog's page.
    frame.HelpDispatcher().ShowTopics();
    HelpWindow* help = frame.HelpDispatcher().Window();
    QElapsedTimer built;
    built.start();
    // Waits up to 5000 ms for the contents model to fill, processing events in 50 ms slices. If it
    // is still empty after that, the shot is taken anyway.
    while (help->Contents()->model()->rowCount() == 0 && built.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    ok &= help->grab().save(out.filePath("help-contents.png"));
    frame.HelpDispatcher().ShowContext(help::ctx::Model);
    ok &= help->grab().save(out.filePath("help-model.png"));
    std::printf("screenshots in %s: %s\n", qPrintable(out.absolutePath()), ok ? "ok" : "FAILED");
    // The exit code is 0 only when every save above succeeded.
    return ok ? 0 : 1;
}
