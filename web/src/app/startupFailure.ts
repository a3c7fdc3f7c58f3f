export const ProductName = 'Quillmar Business Solution'

function element<K extends keyof HTMLElementTagNameMap>(tag: K, text?: string, style?: Partial<CSSStyleDeclaration>): HTMLElementTagNameMap[K] {
  const node = document.createElement(tag)
  if (text !== undefined) node.textContent = text
  if (style) Object.assign(node.style, style)
  return node
}

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error)
}

// The plain screen shown when start-up fails; built from text nodes only, so
// nothing in the error can become markup.
export function showStartupFailure(root: HTMLElement, error: unknown): void {
  const block = element('div', undefined, { padding: '20px', fontFamily: 'Arial, sans-serif' })
  const debug = element('details')
  debug.append(
    element('summary', 'Debug Information'),
    element(
      'pre',
      JSON.stringify(
        {
          userAgent: navigator.userAgent,
          location: location.href,
          error: error instanceof Error ? (error.stack ?? error.message) : String(error),
        },
        null,
        2,
      ),
    ),
  )
  block.append(
    element('h1', ProductName),
    element('p', `Failed to load application: ${messageOf(error)}`, { color: 'red' }),
    element('p', 'Please check the browser console for more details.'),
    debug,
  )
  root.replaceChildren(block)
}
