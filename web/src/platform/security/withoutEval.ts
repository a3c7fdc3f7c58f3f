import { z } from 'zod'

// The page's readers never compile code: under the content security policy
// zod's probe for `new Function` would be refused and reported as a violation.
// Imported first by each entry, before any schema is made.
z.config({ jitless: true })
