import { useQueryClient } from '@tanstack/react-query'
import { goneReadBack, useWrite, type ReadBack } from '../../shared/attemptKeys/index.ts'
import { approveAsset, deleteAsset, FixedAssetService } from './assetService.ts'
import { assetCatalogueKeys, assetKeys } from './queryKeys.ts'

// Approving an asset's schedule posts its due entries; deleting an asset takes
// it out of the register. The service knows neither by a key, so after no
// answer each is read back before it may go again.

export interface AssetTarget {
  assetId: number
}

interface Approval {
  approved: boolean
  posted: number
}

// Approved since the first send: the entries it posted are those that gained a journal.
const approvalReadBack: ReadBack<AssetTarget, number> = {
  read: async ({ assetId }, signal): Promise<Approval> => {
    const asset = await FixedAssetService.get(assetId, signal)
    return { approved: asset.approved, posted: asset.schedule.filter((entry) => entry.journalId).length }
  },
  landed: (before, after) => {
    const [was, now] = [before as Approval, after as Approval]
    return !was.approved && now.approved ? { result: now.posted - was.posted } : null
  },
  where: 'the asset’s status in the register',
}

const removalReadBack = goneReadBack<AssetTarget, true>(async ({ assetId }, signal) => (await FixedAssetService.list(signal)).some((asset) => asset.id === assetId), true, 'the fixed-asset register')

function useReload() {
  const client = useQueryClient()
  return () => Promise.all([client.invalidateQueries({ queryKey: assetKeys.all }), client.invalidateQueries({ queryKey: assetCatalogueKeys.all })])
}

export function useAssetApproval(assetId: number) {
  return useWrite<AssetTarget, number>({
    endpoint: approveAsset,
    kind: 'fixed-asset-approval',
    scope: String(assetId),
    send: ({ assetId: target, ...key }, signal) => FixedAssetService.approve(target, key, signal),
    readBack: approvalReadBack,
    reload: useReload(),
  })
}

export function useAssetRemoval(assetId: number) {
  return useWrite<AssetTarget, unknown>({
    endpoint: deleteAsset,
    kind: 'fixed-asset-removal',
    scope: String(assetId),
    send: ({ assetId: target }, signal) => FixedAssetService.remove(target, signal),
    readBack: removalReadBack,
    reload: useReload(),
  })
}
