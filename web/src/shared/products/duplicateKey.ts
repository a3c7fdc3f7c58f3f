// Two products are duplicates when their names and codes are equal after
// trimming, collapsing white space and lower-casing; a product without a name
// never is one (null).
const normalised = (value: string): string => value.trim().replace(/\s+/g, ' ').toLowerCase()

export const duplicateKey = (product: { description: string; code: string }): string | null => {
  const description = normalised(product.description)
  return description === '' ? null : `${description}\u0000${normalised(product.code)}`
}
