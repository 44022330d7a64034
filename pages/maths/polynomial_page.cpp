/*
 * Builds the pieces that the quadratic and cubic pages share, plus the small helpers their solve
 * and clear handlers call. equationRow and rootRow lay controls out left to right in pixels. They
 * hand the new widgets back through Controls and through each Cell's reference to the page's own
 * label pointer. buttons wires Command1 and Command2 to the page's callbacks, so start, which
 * fills the boxes and then clicks Command1, runs the page's solve on those texts. The solve writes
 * its results through show, and clear does the same with empty texts.
 */
#include "pages/maths/polynomial_page.h"

#include "lib/module1.h"
#include "platform/numbers.h"

#include <cmath>

using rf::px;

namespace polynomial {

// Every coefficient box is 80 px wide, and 26 px is the height of both boxes and term labels,
// which also sets the frame's height.
constexpr int kBoxWidth = 80, kHeight = 26;
constexpr const char *kPointer = "polynomial_pointer.svg";

void equationRow(rf::Form &form, Controls &c, int left, int top, const std::vector<Term> &terms, int lines)
{
    std::vector<rf::TextBox *> boxes;
    int x = left + 10;
    for (const Term &t : terms) {
        if (!t.caption) {
            boxes.push_back(form.textBox(QString::fromUtf8(t.name), px(x), px(top + 10), px(kBoxWidth), px(kHeight)));
            x += kBoxWidth + 4;
        } else {
            const QString text = QString::fromUtf8(t.caption);
            // A term label's width grows with its caption: a 2-character caption gives 12·2 + 12 =
            // 36 px, and the next piece starts that far to the right.
            const int w = 12 * int(text.size()) + 12;
            rf::Label *l = form.label(QString::fromUtf8(t.name), px(x), px(top + 12), px(w), px(kHeight), text);
            l->setFontSize(12);
            l->setFontBold(true);
            x += w;
        }
    }
    // The frame ends 6 px past the last piece and 20 px below the boxes, so with top = 0 its
    // bottom edge is at 0 + 26 + 20 = 46.
    const int right = x + 6, bottom = top + kHeight + 20;
    // the frame of the equation, then ticks under the boxes' joins
    const int corners[4][4] = {{left, top, right, top}, {left, bottom, right, bottom}, {left, top, left, bottom},
                               {right, top, right, bottom}};
    for (int i = 0; i < lines && i < 4; ++i)
        form.line(QStringLiteral("Line%1").arg(i + 1), px(corners[i][0]), px(corners[i][1]), px(corners[i][2]),
                  px(corners[i][3]), Qt::darkBlue);
    // Lines past the fourth are horizontal rules below the frame, inset 4 px on each side and 4 px
    // apart: Line5 lies at bottom + 4 and Line6 at bottom + 8.
    for (int i = 4; i < lines; ++i) {
        const int y = bottom + 4 + 4 * (i - 4);
        form.line(QStringLiteral("Line%1").arg(i + 1), px(left + 4), px(y), px(right - 4), px(y), Qt::darkBlue);
    }
    // The first three boxes in term order become Text1…Text3; a row with fewer than three boxes
    // makes at() throw std::out_of_range.
    c.Text1 = boxes.at(0);
    c.Text2 = boxes.at(1);
    c.Text3 = boxes.at(2);
}

void rootRow(rf::Form &form, int left, int top, const char *captionName, const char *caption, Cell value, Cell sign,
             Cell imag, const Cell *text)
{
    rf::Label *c = form.label(QString::fromUtf8(captionName), px(left), px(top), px(40), px(22), QString::fromUtf8(caption));
    c->setFontBold(true);
    // cell is a copy, but its label member is a reference, so assigning it stores the new label in
    // the page's own pointer; each label starts out showing its own name.
    auto result = [&](Cell &cell, int x, int w) {
        cell.label = form.label(QString::fromUtf8(cell.name), px(x), px(top), px(w), px(22), QString::fromUtf8(cell.name));
        cell.label->setBackColor(QColor(255, 255, 192));
        cell.label->setFontBold(true);
    };
    result(value, left + 44, 130);
    result(sign, left + 178, 30);
    result(imag, left + 212, 120);
    // text points to a const Cell, yet its label can still be assigned, because constness does not
    // reach through a reference member.
    if (text)
        text->label = form.label(QString::fromUtf8(text->name), px(left + 340), px(top), px(260), px(22),
                                 QString::fromUtf8(text->name));
}

void read(const Controls &c, double &a, double &b, double &cc)
{
    a = rf::val(c.Text1->text());
    b = rf::val(c.Text2->text());
    cc = rf::val(c.Text3->text());
}

void buttons(rf::Form &form, Controls &b, int left, int solveTop, int clearTop, std::function<void()> solve,
             std::function<void()> clear)
{
    b.Command1 = form.button(QStringLiteral("Command1"), px(left), px(solveTop), px(110), px(40), QStringLiteral("Λυσεις"));
    b.Command1->setToolTip(QStringLiteral("Πατειστε εδω για να τπολογισετε τις ριζες"));
    b.Command2 = form.button(QStringLiteral("Command2"), px(left), px(clearTop), px(110), px(32),
                             QStringLiteral("Καθαρισμος"));
    // The icon sits at a fixed (900, 40) whatever left is.
    b.Image1 = form.image(QStringLiteral("Image1"), px(900), px(40), px(32), px(32),
                          QStringLiteral("polynomial_calculator.svg"));
    b.Command1->setMouseIcon(QString::fromUtf8(kPointer));
    b.Command2->setMouseIcon(QString::fromUtf8(kPointer));
    b.Image1->setMouseIcon(QString::fromUtf8(kPointer));
    b.Image1->Click = [] { OpenCalculator(); };
    b.Command1->Click = std::move(solve);
    b.Command2->Click = std::move(clear);
}

void start(const Controls &c, const char *t1, const char *t2, const char *t3)
{
    c.Text1->setText(QString::fromUtf8(t1));
    c.Text2->setText(QString::fromUtf8(t2));
    c.Text3->setText(QString::fromUtf8(t3));
    // The texts go in before the click so that the page's solve reads the start values.
    c.Command1->click();
}

void clear(const Controls &c, const std::vector<rf::Label *> &results)
{
    for (rf::TextBox *box : {c.Text1, c.Text2, c.Text3})
        box->setText(QString());
    // A list of empty strings as long as results empties every result label.
    show(results, std::vector<QString>(results.size()));
    c.Text1->setFocus();
}

double cbrt(double u)
{
    // std::pow gives NaN for a negative base with a fractional exponent, so the sign is handled
    // separately: cbrt(−8) is −pow(8, 1/3), about −2.
    if (u > 0)
        return std::pow(u, 1.0 / 3.0);
    if (u < 0)
        return -std::pow(-u, 1.0 / 3.0);
    return 0;
}

void show(const std::vector<rf::Label *> &labels, const std::vector<QString> &texts)
{
    // Pairs run only to the end of the shorter list, so labels with no matching text keep their
    // caption.
    for (size_t i = 0; i < labels.size() && i < texts.size(); ++i)
        labels[i]->setCaption(texts[i]);
}

} // namespace polynomial
