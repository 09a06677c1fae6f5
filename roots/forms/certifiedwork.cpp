/*
 * Ties FLINT's per-thread cleanup to scope exit; flint_cleanup acts only on the thread running the
 * destructor.
 */
#include "roots/forms/certifiedwork.h"

#include <flint/flint.h>

CertifiedWork::ThreadCaches::~ThreadCaches() {
    flint_cleanup();
}
