// A file at an address outside the business service (a storage link the
// service hands out): fetched bare, with no credentials or identity headers,
// so nothing of the session leaves for another host. Null when it cannot be
// read: no answer, or an answer that is not a success.
export async function openForeignFile(address: string): Promise<Response | null> {
  try {
    const response = await fetch(address, { credentials: 'omit' })
    return response.ok ? response : null
  } catch {
    return null
  }
}
