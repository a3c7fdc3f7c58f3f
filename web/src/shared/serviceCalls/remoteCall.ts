import { failureOf } from './failureOf.ts'

const Log = 'SalesService:'

// A refused sales call in the service's own words; a failure without an
// answer keeps the client's error.
export class SalesServiceError extends Error {
  override readonly name = 'SalesServiceError'

  constructor(
    message: string,
    readonly status: number,
    readonly code?: string,
  ) {
    super(message)
  }
}

// Runs one remote call: a failure is written to the console with the service's
// prefix and raised, a refusal (a status from the service) with `refused`'s text.
export async function remoteCall<T>(logLine: string, refused: (status: number, body: Record<string, unknown> | null) => string | null, work: () => Promise<T>): Promise<T> {
  try {
    return await work()
  } catch (error) {
    console.error(`${Log} ${logLine}`, error)
    const { status, body } = failureOf(error)
    const text = status > 0 ? refused(status, body) : null
    throw text === null ? error : new SalesServiceError(text, status)
  }
}

// The common case: a fixed text followed by the status code.
export const withStatus =
  (text: string) =>
  (status: number): string =>
    `${text}${String(status)}`
