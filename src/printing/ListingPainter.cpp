/*
 * Draws the printed listing with a QPainter. Each page gets the header (a centred title, a date
 * set flush right, two rules and the identity rows), then the body texts, then a page-number
 * footer. Positions come as printlayout line and column numbers and are turned into device units
 * through Face metrics measured on that device, so the same layout scales with resolution.
 * PaintListing draws every page onto a paged device, and ListingPdf runs it on an in-memory A4 PDF
 * writer.
 */
#include "printing/ListingPainter.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace tarnwick {

namespace {

constexpr int kHeaderPoints = 11;
constexpr int kBodyPoints = 10;
// Dots per inch of the PDF; all coordinates are device pixels at this resolution.
constexpr int kPdfResolution = 600;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A font's metrics as the layout counts them: line height with the external leading,
// columns of the average character width.
struct Face {
    QFont font;
    QFontMetricsF metrics;
    Face(int points, QPaintDevice* device)
        : font(ListingFontFamily(), points), metrics(font, device) {}
    qreal Line() const { return metrics.height() + metrics.leading(); }
    qreal Column() const { return column; }
    // This is declared after metrics, so it is initialised after them; moving it above metrics
    // would read them before they exist.
    qreal column = AverageWidth(metrics);

    // The average width as fonts used to record it: lower-case letters and the space weighted
    // by their frequency in English. Newer fonts record the mean of all their glyphs instead,
    // which would push the columns off the page; metric-compatible faces agree on this one.
    static qreal AverageWidth(const QFontMetricsF& m) {
        static constexpr int kWeights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                             56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
        // The 26 weights add up to 834, and the space adds 166, so dividing by 1000 gives a
        // weighted mean: a face whose glyphs are all 10 wide yields 10.
        qreal sum = 166 * m.horizontalAdvance(QChar(' '));
        for (int i = 0; i < 26; ++i) sum += kWeights[i] * m.horizontalAdvance(QChar('a' + i));
        return sum / 1000;
    }
};

// Text placed by the top of its character cell, as the layout measures.
void Write(QPainter& p, const Face& face, qreal x, qreal top, const QString& text) {
    p.setFont(face.font);
    // drawText places the baseline, so the ascent is added to turn the cell top into one.
    p.drawText(QPointF(x, top + face.metrics.ascent()), text);
}

void PaintHeader(QPainter& p, const PrintHeader& h, const Face& face) {
    using namespace printlayout;
    const qreal width = p.device()->width();
    const qreal lh = face.Line();
    const QString title = Q(h.title);
    // The title is centred: it starts at half the width left over by the text.
    Write(p, face, (width - face.metrics.horizontalAdvance(title)) / 2, TitleLine * lh, title);
    const QString date = Q(h.dateTime);
    Write(p, face, width - face.metrics.horizontalAdvance(date), DateLine * lh, date);
    p.drawLine(QPointF(0, FirstRuleLine * lh + FirstRuleOffset),
               QPointF(width, FirstRuleLine * lh + FirstRuleOffset));
    // Each identity row is drawn as a label and a value, each at its own fixed column.
    for (std::size_t row = 0; row < h.identity.size(); ++row) {
        const qreal top = (FirstIdentityLine + static_cast<int>(row)) * lh;
        Write(p, face, IdentityLabelColumn * face.Column(), top, Q(h.identity[row][0]));
        Write(p, face, IdentityValueColumn * face.Column(), top, Q(h.identity[row][1]));
    }
    p.drawLine(QPointF(0, SecondRuleLine * lh), QPointF(width, SecondRuleLine * lh));
}

}  // namespace

QString ListingFontFamily() {
    // Static, so the family is picked once per run and every page uses the same one.
    static const QString family = QFontDatabase::hasFamily("Times New Roman")
                                      ? QStringLiteral("Times New Roman")
                                      : QStringLiteral("Liberation Serif");
    return family;
}

void PaintListingPage(QPainter& painter, const PrintDocument& doc, int index) {
    QPaintDevice* device = painter.device();
    const Face header(kHeaderPoints, device);
    const Face body(kBodyPoints, device);
    // A pen of width 0 is cosmetic, so rules stay one device pixel thick at any resolution.
    painter.setPen(QPen(Qt::black, 0));
    PaintHeader(painter, doc.header, header);
    // The body starts a number of header lines down, but it then advances in body line heights.
    const qreal bodyTop = printlayout::BodyTopLine * header.Line();
    for (const PrintText& t : doc.pages[static_cast<std::size_t>(index)].body)
        Write(painter, body, t.column * body.Column(), bodyTop + t.line * body.Line(), Q(t.text));
    // The footer starts at the horizontal middle, and its cell ends at the bottom edge of the
    // device.
    Write(painter, body, device->width() / 2.0, device->height() - body.metrics.height(),
          Q(PageFooter(index + 1)));
}

bool PaintListing(QPagedPaintDevice& device, const PrintDocument& doc) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (int i = 0; i < static_cast<int>(doc.pages.size()); ++i) {
        // The device already holds an open page, so a new one is started only before the second
        // page and later ones.
        if (i > 0) device.newPage();
        PaintListingPage(painter, doc, i);
    }
    return painter.end();
}

QByteArray ListingPdf(const PrintDocument& doc) {
    QBuffer buffer;
    // The writer paints into this buffer, and its bytes are returned only if painting succeeded.
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPdfResolution);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    pdf.setCreator("Tarnwick");
    if (!PaintListing(pdf, doc)) return {};
    return buffer.data();
}

}  // namespace tarnwick
