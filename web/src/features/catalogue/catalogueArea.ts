// The catalogue area's parts, fetched together: the products pages and what
// the stock list and the purchase wizard show of them.
export { ProductsArea } from './ProductsArea.tsx'
export { PurchaseEditProduct, PurchaseNewProduct } from './PurchaseProductOffer.tsx'
export { StockBulkBar, StockProductPages, StockRowActions } from './StockListOffer.tsx'
