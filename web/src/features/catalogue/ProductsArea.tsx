import { useLocation, useNavigate } from 'react-router-dom'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { ProductSubRoutes } from './ProductSubRoutes.tsx'
import type { CatalogueAccess } from './catalogueAccess.ts'
import { ProductsScreen } from './ProductsScreen.tsx'
import { ProductsPath } from './productsPath.ts'

// The products page: the list stays mounted (hidden) while a sub-route is
// open, so its filters and scroll survive.
export function ProductsArea({ access }: { access: CatalogueAccess }) {
  const { formatCurrency } = useSettings()
  const navigate = useNavigate()
  const location = useLocation()
  const money = (amount: number) => formatCurrency(amount)
  const onList = location.pathname.replace(/\/$/, '') === ProductsPath
  return (
    <>
      <div hidden={!onList}>
        <ProductsScreen
          access={access}
          active={onList}
          money={money}
          onOpen={(path) => {
            navigate(`${ProductsPath}/${path}`, path.startsWith('edit/') ? { state: { product: Number(path.slice(5)), from: ProductsPath } } : undefined)
          }}
        />
      </div>
      <ProductSubRoutes base={ProductsPath} access={access} />
    </>
  )
}
