// The words of a list's row menu: the products page's, or the stock list's.
export interface RowMenuWording {
  view: string
  deleteQuestion: (quoted: string) => string
}

export const CatalogueWording: RowMenuWording = { view: 'View Details', deleteQuestion: (quoted) => `Are you sure you want to delete ${quoted}?` }

export const StockListWording: RowMenuWording = { view: 'View Product', deleteQuestion: (quoted) => `Delete ${quoted}? This cannot be undone.` }
