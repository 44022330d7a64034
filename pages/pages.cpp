// The calculator pages live in one folder per topic below this one; each
// registers itself with the page registry.
