// The productions area's screens, fetched together the first time one is shown.
export { ProductFormulasScreen } from './ProductFormulasScreen.tsx'
export { ProductionsScreen } from './ProductionsScreen.tsx'
