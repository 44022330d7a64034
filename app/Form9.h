#pragma once
// The about page: a photograph, the program's title and version, the author
// lines, the terms of use and two links for downloading a new version.
// Opened as a splash at start-up; the main window's timer closes it.

#include "app/page.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <vector>

// A line of text written on a page's surface: its line number (1 is the top
// line) and the text column where it starts (1 is the left edge; a column is
// one average character width of the font).
struct SurfaceTextLine {
    int line;
    int column;
    QString text;
};

// Writes the lines on the canvas in order, each at its line and column. The
// canvas keeps them, so they stay drawn when the window is covered.
void printSurfaceText(rf::Canvas &canvas, const std::vector<SurfaceTextLine> &lines, const QFont &font,
                      const QColor &color);

class Form9 final : public rf::UiPage<Form9> {
public:
    Form9();

    struct Ui {
        rf::Image *Image1 = nullptr;
        rf::Frame *Frame1 = nullptr;
        rf::Label *Label4 = nullptr;
        rf::Label *LblLink = nullptr;
    };

    // The text that the start-up writes on the page.
    static std::vector<SurfaceTextLine> textLines();

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Label4_Click();
    void LblLink_Click();
    void Label4_MouseMove();
    void LblLink_MouseMove();
    void Frame1_MouseMove();
    void highlight(rf::Label *link);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
