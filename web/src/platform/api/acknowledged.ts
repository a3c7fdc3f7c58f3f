import { z } from 'zod'

// The reply of a write the page reads nothing of but that it succeeded.
// Whatever the service sends back (an id, true, null or no body at all) reads
// as done, so a success is never taken for the absence of one.
export const Acknowledged = z.unknown().transform((): true => true)
export type Acknowledged = z.output<typeof Acknowledged>
