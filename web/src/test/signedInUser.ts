// The user name a call is signed in as: the subject of its bearer token, read
// as the fake service issues them; null for a call without one.
export function signedInUser(authorization: string): string | null {
  const payload = /^Bearer [^.]+\.([^.]+)\./.exec(authorization)?.[1]
  if (!payload) return null
  try {
    const subject = (JSON.parse(atob(payload.replace(/-/g, '+').replace(/_/g, '/'))) as { sub?: unknown }).sub
    return typeof subject === 'string' ? subject : null
  } catch {
    return null
  }
}

// A user's id as the fake's sign-in gives it: the length of their user name.
export const userIdOf = (username: string): number => username.length

// The business's name for a user, null for one it does not know.
export type UserNames = (username: string) => string | null

// Who a record the call makes names: the signed-in user, by the business's
// name for them (their user name when it has none); a call without a sign-in
// is the area's own `otherwise`.
export function madeBy(authorization: string, names: UserNames, otherwise: string): string {
  const user = signedInUser(authorization)
  return user === null ? otherwise : (names(user) ?? user)
}
