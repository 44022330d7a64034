#pragma once
// The public variables of the shared library: one program-wide instance of
// each, read and written directly by every page. Each starts at 0 (the
// variants empty) when the program starts and is never reset; no variable
// is guarded, so a reader sees whatever the last writer left.
//
// Pages: a local variable with one of these names hides the shared one (and
// -Wshadow says so); name page-local values differently.

#include "lib/variant.h"

#include <cstdint>

// ---- results of library procedures ----------------------------------------
extern double CoilN;            // turns, from CoilTurnsWheeler (also scratch)
extern double CoilLength;       // cm, winding length from CoilTurnsWheeler
extern double CoilWireLength;   // m, wire length from CoilTurnsWheeler
extern double Rs;               // Ω, series resistance from ParallelRcToSeries
extern double Xs;               // Ω, series reactance from ParallelRcToSeries
extern double Cs;               // pF, series capacitance (magnitude) from ParallelRcToSeries
extern double Xp;               // Ω, reactance of the parallel C from ParallelRcToSeries
extern double MonopoleR;        // Ω, radiation resistance from ShortMonopoleImpedance
extern double MonopoleX;        // Ω, reactance from ShortMonopoleImpedance

// ---- values kept from one event to a later one ------------------------------
extern double Freq;             // MHz, shared frequency of the antenna pages
extern double Rp;               // Ω, source resistance of the matching-network pages
extern double Cp;               // pF, source capacitance of the matching-network pages
extern int16_t ShowTips;        // 1 or 0, the tips flag
extern Variant PatternIndex;    // number, entry chosen in the wire-antenna catalogue

// ---- passed from one page to another ----------------------------------------
extern Variant PatternFile;     // text, relative path of a radiation-pattern picture
extern Variant FileNo;          // number, file number of the pattern-file test

// ---- working storage ----------------------------------------------------------
extern double Lamda;            // wavelength (mostly m, 300 / f)
extern double LengthA;          // m
extern double LengthB;          // m
extern double AntennaWireD;     // mm
extern double AntennaWireD2;    // mm
extern double CoilD;            // cm, coil former diameter
extern double CoilWireD;        // mm, coil wire diameter
extern int16_t Pitch;           // winding pitch ratio (and other integers)
extern double WireD;            // mm (other units on some pages)
extern double CoilL;            // µH
extern double Zo;               // Ω, characteristic impedance
extern double ZoA;              // Ω
extern double ZoB;              // Ω
extern double XShort;           // Ω
extern double XOpen;            // Ω
extern double XLoad;            // Ω
extern double CoilQ;            // unloaded Q
extern double SkinDepth;        // mm
extern double MinWireD;         // mm
extern double ShowValue1;       // a value computed only to be shown
extern double ShowValue2;       // a value computed only to be shown
extern int16_t LoopI;           // loop counter
extern double BetaL;            // scratch
