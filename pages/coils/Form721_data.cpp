// The core lists of the toroid page: commercial toroidal cores with their
// inductance factor AL, in the order the lists show them (the lists are not
// sorted: the row is the list index).
#include "pages/coils/Form721.h"

// Iron-powder cores, mix 2 (red): AL in µH per 100 turns.
const std::array<Form721::Core, 21> Form721::kIronPowderCores{{
    {QStringLiteral("Τ-300Α-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 228},
    {QStringLiteral("Τ-300-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 115},
    {QStringLiteral("Τ-225Α-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 215},
    {QStringLiteral("Τ-225-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 120},
    {QStringLiteral("Τ-200Α-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 218},
    {QStringLiteral("Τ-200-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 120},
    {QStringLiteral("Τ-184-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 240},
    {QStringLiteral("Τ-157-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 140},
    {QStringLiteral("Τ-130-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 110},
    {QStringLiteral("Τ-106-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 135},
    {QStringLiteral("Τ-94-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 84},
    {QStringLiteral("Τ-80-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 55},
    {QStringLiteral("Τ-68-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 57},
    {QStringLiteral("Τ-50-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 49},
    {QStringLiteral("Τ-44-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 52},
    {QStringLiteral("Τ-37-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 40},
    {QStringLiteral("Τ-30-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 43},
    {QStringLiteral("Τ-25-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 34},
    {QStringLiteral("Τ-20-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 27},
    {QStringLiteral("Τ-16-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 22},
    {QStringLiteral("Τ-12-2 μ=10 f=1 εως 30ΜΗΖ κοκκινο"), 20},
}};

// Ferrite cores, mix 43: AL in mH per 1000 turns.
const std::array<Form721::Core, 8> Form721::kFerriteCores{{
    {QStringLiteral("FΤ-23-43 μ=850 f=1 εως 50ΜΗΖ"), 188},
    {QStringLiteral("FΤ-37-43 μ=850 f=1 εως 50ΜΗΖ"), 420},
    {QStringLiteral("FΤ-50-43 μ=850 f=1 εως 50ΜΗΖ"), 523},
    {QStringLiteral("FΤ-50A-43 μ=850 f=1 εως 50ΜΗΖ"), 570},
    {QStringLiteral("FΤ-50B-43 μ=850 f=1 εως 50ΜΗΖ"), 1140},
    {QStringLiteral("FΤ-82-43 μ=850 f=1 εως 50ΜΗΖ"), 557},
    {QStringLiteral("FΤ-114-43 μ=850 f=1 εως 50ΜΗΖ"), 603},
    {QStringLiteral("FΤ-240-43 μ=850 f=1 εως 50ΜΗΖ"), 1240},
}};
