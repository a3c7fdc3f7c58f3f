import { z } from 'zod'

export const UserRecord = z.looseObject({
  id: z.unknown().optional(),
  userId: z.unknown().optional(),
  username: z.string().optional(),
  firstName: z.string().optional(),
  lastName: z.string().optional(),
  email: z.string().optional(),
  department: z.string().optional(),
  staffId: z.unknown().optional(),
  roleString: z.string().optional(),
  token: z.string().optional(),
  passwordStatus: z.union([z.number(), z.string()]).optional(),
})

export type User = z.infer<typeof UserRecord>

// A sign-in reply without a usable user is refused by the caller, not here.
export const LoginReply = z.object({ user: UserRecord.optional().catch(undefined) }).loose().nullable().catch(null)
