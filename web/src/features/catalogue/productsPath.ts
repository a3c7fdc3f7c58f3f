// Where the product catalogue and its detail, edit and variant pages live.
export const ProductsPath = '/administrative/products/products'
