// Numeric and utility functions of the shared library.

#include "lib/module1.h"
#include "lib/checked_math.h"
#include "platform/messages.h"
#include "platform/system.h"

#include <cmath>

using namespace module1_detail;

namespace {

// The classic Int(): the largest whole number not above x.
double roundHalfUp(double x, double scale)
{
    // Scales, adds 0.5 and floors, then scales back, with both steps checked for overflow:
    // Round1(−0.25) is ⌊−2.5 + 0.5⌋/10 = −0.2.
    return noOverflow(std::floor(noOverflow(x * scale) + 0.5) / scale);
}

double log10OfPositive(double x)
{
    // naturalLog does the fault check on x; the ln 10 divisor is a positive constant.
    return naturalLog(x) / std::log(10.0);
}

} // namespace

double Round1(double x)
{
    return roundHalfUp(x, 10);
}

double Round2(double x)
{
    return roundHalfUp(x, 100);
}

double Log10V(double &x)
{
    // Only an exact zero is replaced; 1e-12 passes through unchanged and gives −12.
    if (x == 0)
        x = 1e-9;
    return log10OfPositive(x);
}

double Log10V(const double &x)
{
    double copy = x;
    return Log10V(copy);
}

double Log10V(Variant &x)
{
    // Empty reads as 0 and is replaced too; a non-numeric text throws the type-mismatch fault
    // here.
    if (x.toDouble() == 0)
        x = 1e-9;
    return log10OfPositive(x.toDouble());
}

double Log10V(const Variant &x)
{
    Variant copy = x;
    return Log10V(copy);
}

double Cosh(double x)
{
    return noOverflow((noOverflow(std::exp(x)) + noOverflow(std::exp(-x))) / 2);
}

double Arccos(double x)
{
    // 2·arctan 1 = π/2 shifts arctan's −π/2…π/2 range onto 0…π: x = 0.5 gives −π/6 + π/2 = π/3.
    return std::atan(quotient(-x, squareRoot(1 - x * x))) + 2 * std::atan(1.0);
}

double Arcsin(double x)
{
    return std::atan(quotient(x, squareRoot(1 - x * x)));
}

double CapacitiveReactance(double f, double C)
{
    return quotient(1e6, kTwoPi * f * C);
}

double InductanceFromReactance(double f, double X)
{
    return quotient(X, kTwoPi * f);
}

double InductiveReactance(double f, double L)
{
    return noOverflow(kTwoPi * f * L);
}

QString CrLf()
{
    return QStringLiteral("\r\n");
}

void ShellOpen(const QString &path)
{
    rf::shellExecute(path);   // a failure is deliberately not reported
}

void OpenCalculator()
{
    if (!rf::shell().startProgram(QStringLiteral("Calc.exe"), QString())) {
        rf::msgBox(QStringLiteral("Το αρχειο <<Calc.exe>> δεν υπαρχει μεσα στον φακελο της εφαρμογης ,αναζητηστετο και βαλτετο "),
                   rf::Critical | rf::OKOnly, QStringLiteral("ΠΡΟΣΟΧΗ"));
    }
}
