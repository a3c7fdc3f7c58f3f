// What a data API app may be given, as the form groups it.
export const ScopeGroups: readonly { title: string; scopes: readonly { scope: string; label: string; detail: string }[] }[] = [
  {
    title: 'Read Access',
    scopes: [
      { scope: 'catalog:read', label: 'Products', detail: 'Product names, codes, categories and prices.' },
      { scope: 'stock:read', label: 'Inventory', detail: 'Stock on hand per outlet and store.' },
      { scope: 'transactions:read', label: 'Transaction History', detail: 'Payments and other money movements.' },
      { scope: 'sales:read', label: 'Sales History', detail: 'Receipts and their lines.' },
      { scope: 'analytics:read', label: 'Sales Reports', detail: 'Sales totals by day, product and outlet.' },
      { scope: 'customers:read', label: 'Customers', detail: 'Customer names and contact details.' },
    ],
  },
  {
    title: 'Write Access',
    scopes: [
      { scope: 'orders:write', label: 'Accept Orders', detail: 'Create orders from an outside shop.' },
      { scope: 'prices:write', label: 'Change Prices', detail: 'Set product selling prices.' },
      { scope: 'stock:write', label: 'Adjust Stock', detail: 'Post stock adjustments.' },
    ],
  },
]

// Null for a blank or valid address, else our message asking for one.
export function webhookProblem(address: string): string | null {
  const text = address.trim()
  if (text === '') return null
  try {
    const url = new URL(text)
    if (url.protocol === 'https:' || url.protocol === 'http:') return null
  } catch {
    // Not an address at all: the same message.
  }
  return 'Enter a valid webhook URL, for example https://example.com/webhooks.'
}

export function appProblem(name: string, permissions: readonly string[], webhookUrl: string): string | null {
  if (name.trim() === '') return 'App name is required'
  if (permissions.length === 0) return 'Select at least one scope'
  return webhookProblem(webhookUrl)
}
