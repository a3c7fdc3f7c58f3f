// Restores the selling store before the application opens; the sales
// service takes this over once it exists.
export function hydrateCurrentStore(): Promise<void> {
  return Promise.resolve()
}
