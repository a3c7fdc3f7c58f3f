import { Navigate, Route, Routes, useLocation } from 'react-router-dom'
import { PlaceholderPage } from '../../shared/menu/PlaceholderPage.tsx'
import { SupplyDetailScreen } from './detail/SupplyDetailScreen.tsx'
import { PurchaseSetupScreen } from './drafts/PurchaseSetupScreen.tsx'
import { PostingPath } from './postingPaths.ts'
import { SupplyRefundScreen } from './refunds/SupplyRefundScreen.tsx'
import { StockPurchasesScreen } from './StockPurchasesScreen.tsx'
import './purchasing.css'

// The stock posting page. The list of purchases stays mounted, hidden, under
// its sub-routes, and reads its drafts again each time it is shown.
export function PostingRoute({ showCost, canPay, canCorrect }: { showCost: boolean; canPay: boolean; canCorrect: boolean }) {
  const location = useLocation()
  const onList = location.pathname.replace(/\/+$/, '') === PostingPath
  return (
    <>
      <div hidden={!onList}>
        <StockPurchasesScreen visit={onList ? location.key : 'away'} canPay={canPay} canCorrect={canCorrect} showCost={showCost} />
      </div>
      <Routes>
        <Route index element={null} />
        <Route path="new" element={<PurchaseSetupScreen backTo={PostingPath} />} />
        <Route path="refunds" element={<SupplyRefundScreen showCost={showCost} backTo={PostingPath} />} />
        <Route path="detail/:id" element={<SupplyDetailScreen showCost={showCost} canPay={canPay} canCorrect={canCorrect} backTo={PostingPath} />} />
        <Route path="orders" element={<Navigate to={PostingPath} replace />} />
        <Route path="*" element={<PlaceholderPage />} />
      </Routes>
    </>
  )
}
