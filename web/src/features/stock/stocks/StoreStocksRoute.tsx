import { useLocation, useNavigate } from 'react-router-dom'
import { hasAnyRole, RoleRules } from '../../../platform/auth/roles.ts'
import { useAuth } from '../../../platform/auth/useAuth.ts'
import type { StockCatalogue } from './stockCatalogue.ts'
import { StoreStocksScreen } from './StoreStocksScreen.tsx'
import { tabOf } from './stockRows.ts'

export const StocksPath = '/operations/stocks/stocks'

// The stock list with the catalogue's product pages under its own address;
// the list stays mounted (hidden) while one is open, so its filters, choice
// and scroll survive.
export function StoreStocksRoute({ catalogue }: { catalogue: StockCatalogue }) {
  const { hasRole } = useAuth()
  const can = (rule: readonly number[]) => hasAnyRole(hasRole, rule)
  const navigate = useNavigate()
  const location = useLocation()
  const onList = location.pathname.replace(/\/$/, '') === StocksPath
  return (
    <>
      <div hidden={!onList}>
        <StoreStocksScreen
          canSeeCost={can(RoleRules.costView)}
          catalogue={catalogue}
          active={onList}
          initialTab={tabOf(location.state)}
          onOpen={(path) => {
            navigate(`${StocksPath}/${path}`, { state: { from: StocksPath, ...(path.startsWith('edit/') ? { product: Number(path.slice(5)) } : {}) } })
          }}
        />
      </div>
      <catalogue.ProductPages base={StocksPath} />
    </>
  )
}
