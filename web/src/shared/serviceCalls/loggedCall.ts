// A service call whose failure leaves one console line "<Service>: Error …"
// and is passed on.
export const loggedCall =
  (service: string) =>
  async <T,>(label: string, work: () => Promise<T>): Promise<T> => {
    try {
      return await work()
    } catch (error) {
      console.error(`${service}: Error [${label}]`, error)
      throw error
    }
  }
