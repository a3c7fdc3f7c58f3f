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
