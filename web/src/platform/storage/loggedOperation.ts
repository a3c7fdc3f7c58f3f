// A failure of a database operation is written to the console under the
// operation's name and still reaches the caller.
export async function loggedOperation<T>(operation: string, work: () => Promise<T>): Promise<T> {
  try {
    return await work()
  } catch (error) {
    console.error(`IndexedDB ${operation} error:`, error)
    throw error
  }
}
