// What the business-id form says before it asks the service anything.
export const BlankBusinessIdText = 'Please enter a business ID.'

// The business id travels in a request header, which carries Latin-1 text
// without control characters; anything else would fail inside the browser.
const HeaderUnsafe = /[^\u0020-\u007e\u00a0-\u00ff]/u

export function businessIdProblem(value: string): string | null {
  if (value === '') return BlankBusinessIdText
  const unsafe = HeaderUnsafe.exec(value)
  if (unsafe) return `The business ID cannot contain "${unsafe[0]}". Check the ID you were given and try again.`
  return null
}
