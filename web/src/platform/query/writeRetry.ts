// A write is sent once unless it carries the attempt key that makes a repeat
// harmless; with the key it may be retried once.
export function writeRetry(attemptKey?: string | null): { retry: number } {
  return { retry: attemptKey ? 1 : 0 }
}
