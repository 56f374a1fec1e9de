package org.bounce.host;

import java.util.concurrent.Callable;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/**
 * The activity's drawing thread, as Android's GLSurfaceView keeps one: every native method of
 * the game runs on it, in the order the other threads hand the calls over (queueEvent), and
 * the caller waits for each call, so a run is the same every time. A Java exception or error
 * on the thread comes back to the caller.
 */
final class GameThread implements AutoCloseable {
    static final String NAME = "GLThread";

    private final ExecutorService executor = Executors.newSingleThreadExecutor(work -> new Thread(work, NAME));

    /** Runs `work` on the drawing thread and waits for it. */
    void run(Runnable work) {
        call(() -> {
            work.run();
            return null;
        });
    }

    /** Runs `work` on the drawing thread and gives its result. */
    <T> T call(Callable<T> work) {
        try {
            return executor.submit(() -> {
                if (!Thread.currentThread().getName().equals(NAME))
                    throw new IllegalStateException("not on the drawing thread");
                return work.call();
            }).get();
        } catch (ExecutionException failed) {
            throw new HostFailure("the drawing thread failed: " + failed.getCause(), failed.getCause());
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
            throw new HostFailure("interrupted", interrupted);
        }
    }

    @Override
    public void close() {
        executor.shutdown();
    }
}
