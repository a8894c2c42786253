/*
 * Keeps track of the wheel sector under the pointer and pays its prize when asked.
 */
#include "meta/Needle.h"

#include "meta/Spinner.h"

void needle::touch() {
    if (spinner* s = _spinner.get()) currentObject = std::to_string(spinner::sectorAt(s->angle));
}

void needle::fixedUpdate() {
    touch();
}

void needle::checkNeedlePosition() {
    spinner* s = _spinner.get();
    // A paid spin is used up below, so a repeated call gives nothing.
    if (!s || !s->paid) return;
    // Reads the angle again, so the prize matches where the wheel stands now rather than at the
    // last physics step.
    touch();
    spinner::givePrize(currentObject);
    s->paid = false;
    s->showPrize(currentObject);
}
