package org.bounce.host;

/** A check of the library host that did not hold. */
final class HostFailure extends RuntimeException {
    HostFailure(String message) {
        super(message);
    }

    HostFailure(String message, Throwable cause) {
        super(message, cause);
    }
}
