// Opens a built document in a window of its own, prints it and closes the window.
export function printInWindow(html: string, features = 'width=1100,height=700', delayMs = 400): boolean {
  const url = URL.createObjectURL(new Blob([html], { type: 'text/html' }))
  const opened = window.open(url, '_blank', features)
  if (!opened) {
    URL.revokeObjectURL(url)
    return false
  }
  opened.addEventListener('load', () => {
    setTimeout(() => {
      opened.print()
      opened.close()
      URL.revokeObjectURL(url)
    }, delayMs)
  })
  return true
}
