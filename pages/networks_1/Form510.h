#pragma once
// 3.10  Series ⇄ parallel conversion at one frequency: Rs + Xs into the
// equivalent Rp ∥ Xp (Command1) and Rp ∥ Xp into Rs + Xs (Command2). The
// given reactance is entered as a capacitance (pF) or an inductance (µH),
// chosen by each conversion's pair of options; the result is of the same
// kind. No coil panels. The frame (network_page.h) keeps the seven values,
// the settings section and the data files; the options are never stored:
// start-up always selects Cs and Cp, which runs both conversions once.

#include "pages/networks_1/network_page.h"

class Form510 final : public networks::NetworkPage {
public:
    Form510();

    // Page values, in key order.
    enum Input { F, Rs, Cs, Ls, Rpp, Cpp, Lpp };

    void Command1_Click();
    void Command2_Click();
    void Option1_Click() { chooseSeriesKind(true); }
    void Option2_Click() { chooseSeriesKind(false); }
    void Option3_Click() { chooseParallelKind(true); }
    void Option4_Click() { chooseParallelKind(false); }

protected:
    void Form_Load() override;

private:
    void build(rf::Form &f) override;
    void chooseSeriesKind(bool capacitor);
    void chooseParallelKind(bool capacitor);
    // f from Text1, checked (the only check of dataentry).
    void readFrequency();
    void setShown(std::initializer_list<const char *> names, bool shown);
    void setCaption(const char *label, const QString &text);
};
