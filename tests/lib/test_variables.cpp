// The library's public variables and the number-or-text Variant they use.

#include "lib/module1.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Taken while the program starts, before any test can write a variable.
struct StartValues {
    // Each global's name paired with the value it held when the snapshot was built, so a nonzero
    // value can be reported by name.
    std::vector<std::pair<const char *, double>> numbers;
    // True only if all three Variant globals were empty at snapshot time.
    bool variantsEmpty = false;

    StartValues()
    {
        numbers = {
            {"CoilN", CoilN}, {"CoilLength", CoilLength}, {"CoilWireLength", CoilWireLength},
            {"Rs", Rs}, {"Xs", Xs}, {"Cs", Cs}, {"Xp", Xp},
            {"MonopoleR", MonopoleR}, {"MonopoleX", MonopoleX},
            {"Freq", Freq}, {"Rp", Rp}, {"Cp", Cp}, {"ShowTips", ShowTips},
            {"Lamda", Lamda}, {"LengthA", LengthA}, {"LengthB", LengthB},
            {"AntennaWireD", AntennaWireD}, {"AntennaWireD2", AntennaWireD2},
            {"CoilD", CoilD}, {"CoilWireD", CoilWireD}, {"Pitch", Pitch},
            {"WireD", WireD}, {"CoilL", CoilL}, {"Zo", Zo}, {"ZoA", ZoA}, {"ZoB", ZoB},
            {"XShort", XShort}, {"XOpen", XOpen}, {"XLoad", XLoad}, {"CoilQ", CoilQ},
            {"SkinDepth", SkinDepth}, {"MinWireD", MinWireD},
            {"ShowValue1", ShowValue1}, {"ShowValue2", ShowValue2},
            {"LoopI", LoopI}, {"BetaL", BetaL},
        };
        // Read here rather than in the test, because by the time a test body runs, earlier tests
        // may already have written these globals.
        variantsEmpty = PatternIndex.isEmpty() && PatternFile.isEmpty() && FileNo.isEmpty();
    }
};
// Built once as a namespace-scope object, so the snapshot is taken during program initialization
// and does not depend on where gtest runs this test in its order.
const StartValues startValues;

} // namespace

TEST(SharedVariables, StartAtZeroAndEmpty)
{
    for (const auto &[name, value] : startValues.numbers)
        EXPECT_EQ(value, 0) << name;
    EXPECT_TRUE(startValues.variantsEmpty);
    // PatternFile is also checked through its text, since a path is what it later holds.
    EXPECT_EQ(PatternFile.toString(), QString());   // an empty path before any catalogue click
}

TEST(SharedVariables, VariantConversions)
{
    // One row per conversion: the stored Variant, whether it should count as numeric, its expected
    // number, and its expected text.
    struct Case {
        const char *name;
        Variant value;
        bool numeric;
        double number;      // when numeric
        QString text;
    };
    // The two empty rows differ: a default Variant() counts as numeric with value 0, while
    // Variant(QString()) is text and not numeric. Text such as " 2437 " or "7,05" converts to 2437
    // or 7.05 but keeps its original text, and 0.00001 prints as "1E-05".
    const Case cases[] = {
        {"empty", Variant(), true, 0, QString()},
        {"number", Variant(12.5), true, 12.5, QStringLiteral("12.5")},
        {"small number", Variant(0.00001), true, 1e-5, QStringLiteral("1E-05")},
        {"whole number", Variant(int16_t(3)), true, 3, QStringLiteral("3")},
        {"numeric text", Variant(QStringLiteral(" 2437 ")), true, 2437, QStringLiteral(" 2437 ")},
        {"decimal comma", Variant(QStringLiteral("7,05")), true, 7.05, QStringLiteral("7,05")},
        {"exponent", Variant(QStringLiteral("-1.5E3")), true, -1500, QStringLiteral("-1.5E3")},
        {"path", Variant(QStringLiteral("pictures\\dipole.gif")), false, 0, QStringLiteral("pictures\\dipole.gif")},
        {"number with unit", Variant(QStringLiteral("2437MHz")), false, 0, QStringLiteral("2437MHz")},
        {"empty text", Variant(QString()), false, 0, QString()},
    };
    for (const auto &c : cases) {
        // Labels any failure in this iteration with the row's name.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.toString(), c.text);
        EXPECT_EQ(c.value.isNumeric(), c.numeric);
        if (c.numeric)
            EXPECT_DOUBLE_EQ(c.value.toDouble(), c.number);
        else
            EXPECT_THROW(c.value.toDouble(), rf::ArithmeticFault);   // type mismatch
    }
}
