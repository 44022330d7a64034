/*
 * Creates the frequency scroll bar with its design limits and wires its Change event. Each value v
 * becomes v/10 MHz, which is stored in the page's frequency, written into its box and passed to
 * its computation.
 */
#include "app/frequency_bar.h"

#include "platform/numbers.h"

namespace rf {

ScrollBar *frequencyBar(Form &f, double l, double t, double w, double h, QWidget *in)
{
    ScrollBar *bar = f.hScroll(QStringLiteral("hsbF"), l, t, w, h, in);
    bar->setMin(1);
    bar->setMax(32767);
    bar->setSmallChange(1);
    bar->setLargeChange(100);
    return bar;
}

// Dividing by 10.0 keeps the tenth: 1445 gives 144.5, where integer division would give 144.
double barFrequency(const ScrollBar *bar) { return bar->value() / 10.0; }

void onFrequencyChange(ScrollBar *bar, TextBox *box, double &scrollFrequency, std::function<void()> compute)
{
    // scrollFrequency is captured by reference, so it must outlive the bar's handler.
    bar->Change = [bar, box, &scrollFrequency, compute = std::move(compute)] {
        scrollFrequency = barFrequency(bar);
        box->setText(numText(scrollFrequency));
        compute();
    };
}

} // namespace rf
