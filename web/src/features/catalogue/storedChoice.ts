// A choice the page remembers in localStorage as JSON; unreadable or missing
// content reads as undefined, and a full or closed storage loses the write.
export function readJson(key: string): unknown {
  try {
    const text = localStorage.getItem(key)
    return text === null ? undefined : (JSON.parse(text) as unknown)
  } catch {
    return undefined
  }
}

export function writeJson(key: string, value: unknown): void {
  try {
    localStorage.setItem(key, JSON.stringify(value))
  } catch {
    // The choice is only not remembered.
  }
}
