import { UnexpectedErrorText } from '../../../platform/api/apiError.ts'
import { DefaultErrorText, describeError } from '../../../platform/api/describeError.ts'

// The service's own words when it gave some, else the screen's: a reply that
// said nothing shows what failed, not a generic sentence.
export function failureText(error: unknown, fallback: string): string {
  const text = describeError(error, fallback)
  return text === UnexpectedErrorText || text === DefaultErrorText ? fallback : text
}
