/*
 * Holds the one definition of each shared variable declared in module1_vars.h. The doubles and
 * integers start at 0 and the variants start empty. The library procedures overwrite the result
 * group, while pages read and write the rest directly. Nothing here resets any of them, so each
 * keeps its last value for the whole run.
 */
#include "lib/module1_vars.h"

// constinit: every variable holds its start value before any code runs,
// whatever the order in which the program's parts are initialised.

constinit double CoilN = 0;
constinit double CoilLength = 0;
constinit double CoilWireLength = 0;
constinit double Rs = 0;
constinit double Xs = 0;
constinit double Cs = 0;
constinit double Xp = 0;
constinit double MonopoleR = 0;
constinit double MonopoleX = 0;

constinit double Freq = 0;
constinit double Rp = 0;
constinit double Cp = 0;
constinit int16_t ShowTips = 0;
constinit Variant PatternIndex;

constinit Variant PatternFile;
constinit Variant FileNo;

constinit double Lamda = 0;
constinit double LengthA = 0;
constinit double LengthB = 0;
constinit double AntennaWireD = 0;
constinit double AntennaWireD2 = 0;
constinit double CoilD = 0;
constinit double CoilWireD = 0;
constinit int16_t Pitch = 0;
constinit double WireD = 0;
constinit double CoilL = 0;
constinit double Zo = 0;
constinit double ZoA = 0;
constinit double ZoB = 0;
constinit double XShort = 0;
constinit double XOpen = 0;
constinit double XLoad = 0;
constinit double CoilQ = 0;
constinit double SkinDepth = 0;
constinit double MinWireD = 0;
constinit double ShowValue1 = 0;
constinit double ShowValue2 = 0;
constinit int16_t LoopI = 0;
constinit double BetaL = 0;
